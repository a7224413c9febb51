// Reads the game's reward handshake for the game JVM test.
#include <jni.h>

#include "app/globals.h"
#include "engine/reset.h"

extern "C" JNIEXPORT jint JNICALL Java_org_vantrelle_host_GameJvmTest_rewardStatus(JNIEnv*, jclass) {
  return vtr::Reward_status.load();
}

// The layer's singletons go away in no set order when the JVM exits; the
// scenes go first.
extern "C" JNIEXPORT void JNICALL Java_org_vantrelle_host_GameJvmTest_tearDown(JNIEnv*, jclass) {
  eng::resetLayer();
}
