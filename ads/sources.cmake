target_sources(components PRIVATE
    ads/RateReqData.cpp
    ads/RewardData.cpp
)
