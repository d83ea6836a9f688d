if(TARGET desktop)
    soroban_add_benchmark(render_bench RenderBench.cpp AllocationCounter.cpp)
    target_link_libraries(render_bench PRIVATE desktop render)
endif()
