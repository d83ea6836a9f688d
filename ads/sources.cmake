target_sources(components PRIVATE
    ads/AdmobMng.cpp
    ads/RateReqData.cpp
    ads/RewardData.cpp
    ads/RewardNoticeWindow.cpp
)
