target_sources(components PRIVATE
    ads/AdmobMng.cpp
    ads/RateManager.cpp
    ads/RateReqData.cpp
    ads/RatingWindow.cpp
    ads/RewardData.cpp
    ads/RewardNoticeWindow.cpp
)
