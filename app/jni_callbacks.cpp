/*
 * Turns each Java native into a HostCallback value and passes it, on the calling thread, to the
 * one hook held in an atomic pointer. The JNI entry points are built only with VTR_HAVE_JNI; the
 * hook functions exist either way.
 */
#include "app/jni_callbacks.h"

#include <atomic>

#ifdef VTR_HAVE_JNI
#include <jni.h>
#endif

namespace vtr {

namespace {
// Null until a hook is set, and a callback that arrives before then is dropped, not queued.
std::atomic<HostCallbackHook> g_hook{nullptr};
}  // namespace

void setHostCallbackHook(HostCallbackHook hook) { g_hook.store(hook); }

void onHostCallback(HostCallback which) {
  // The pointer is loaded once, so a hook cleared by another thread between the test and the call
  // cannot lead to a call through null.
  if (HostCallbackHook hook = g_hook.load()) hook(which);
}

}  // namespace vtr

#ifdef VTR_HAVE_JNI
// The natives ignore their arguments; the second parameter is the class
// for static natives and the object for instance ones, both work.
extern "C" {

// The JVM finds a native by this exported name, which spells package, class and method; renaming
// either side alone breaks the link.
JNIEXPORT void JNICALL Java_org_vantrelle_host_AppActivity_rewardedAdOpened(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::RewardedAdOpened);
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_AppActivity_rewardedAdClosed(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::RewardedAdClosed);
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_AppActivity_rewardedAdFailedToShow(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::RewardedAdFailedToShow);
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_AppActivity_earnedReward(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::EarnedReward);
}

JNIEXPORT void JNICALL Java_com_sdk_pellora_PelloraRewardedAd_PelloraOnRewardADLoaded(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::RewardAdLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_pellora_PelloraRewardedAd_PelloraOnRewardAdFailedToLoad(JNIEnv*,
                                                                                            jobject) {
  vtr::onHostCallback(vtr::HostCallback::RewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_pellora_PelloraRewardedAd_PelloraOnUserEarnedReward(JNIEnv*, jobject) {
  vtr::onHostCallback(vtr::HostCallback::UserEarnedReward);
}

}  // extern "C"
#endif
