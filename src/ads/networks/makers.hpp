/*
 * Declares one factory function for each ad network, so that the table in networks.cpp can point
 * to them without seeing any adapter class.
 */
#pragma once

#include <memory>

#include "ads/networks/frame/network_adapter.hpp"

namespace ads {

/// Makes one network's adapter, and with it loads that network's plugin.
using AdapterMaker = std::unique_ptr<NetworkAdapter>(const NetworkServices&);

// Each line declares a function through its type. A definition with other parameters would be a
// separate overload and leave the declared one undefined at link time.
AdapterMaker lib_ads_adcolony;
AdapterMaker lib_ads_admob;
AdapterMaker lib_ads_applovin;
AdapterMaker lib_ads_appodeal;
AdapterMaker lib_ads_avocarrot;
AdapterMaker lib_ads_chartboost;
AdapterMaker lib_ads_fyber;
AdapterMaker lib_ads_huawei;
AdapterMaker lib_ads_inmobi;
AdapterMaker lib_ads_ironsource;
AdapterMaker lib_ads_kidoz;
AdapterMaker lib_ads_mintegral;
AdapterMaker lib_ads_mobvista;
AdapterMaker lib_ads_mytarget;
AdapterMaker lib_ads_onemobile;
AdapterMaker lib_ads_smaato;
AdapterMaker lib_ads_startapp;
AdapterMaker lib_ads_superawesome;
AdapterMaker lib_ads_unityads;
AdapterMaker lib_ads_vungle;

}  // namespace ads
