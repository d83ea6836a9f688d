target_sources(components PRIVATE
)
