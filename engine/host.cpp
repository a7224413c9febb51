/*
 * Connects the host to the engine: each entry point takes one lock, then calls the application,
 * the director or the input queue. The usual order is startup, whose hook makes the application,
 * then launch, then a call of frame for every frame. Touches and the back key are merely queued
 * here and reach the game in a later frame. The JNI functions at the end convert their arguments
 * and forward to the same entry points.
 */
#include "engine/host.h"

#include <atomic>
#include <mutex>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/store.h"

#ifdef VTR_HAVE_JNI
#include <jni.h>
#endif

namespace eng {

namespace {
// Constant-initialised, so a static initialiser elsewhere may set the hook before main.
// Application's constructor and destructor use these without the host lock.
std::atomic<Application*> g_app{nullptr};
std::atomic<void (*)()> g_hook{nullptr};
std::atomic<int> g_alive{0}, g_mostAlive{0};

// The engine is single-threaded: host calls take turns.
std::recursive_mutex& hostLock() {
  static std::recursive_mutex m;
  return m;
}
using Guard = std::lock_guard<std::recursive_mutex>;
}  // namespace

Application::Application() {
  const int n = ++g_alive;
  // Raises the maximum without losing a concurrent raise: a failed exchange reloads `most`, and
  // the loop ends once it is no longer below `n`.
  for (int most = g_mostAlive.load(); n > most && !g_mostAlive.compare_exchange_weak(most, n);) {
  }
  g_app.store(this);
}

Application::~Application() {
  Application* self = this;
  // Clears the pointer if it still names this object. With A made before B, destroying A leaves B
  // as the instance; destroying B leaves none, not A.
  g_app.compare_exchange_strong(self, nullptr);
  --g_alive;
}

Application* Application::instance() { return g_app.load(); }
int Application::alive() { return g_alive.load(); }
int Application::mostAlive() { return g_mostAlive.load(); }
void Application::resetMostAlive() { g_mostAlive.store(g_alive.load()); }

void setStartupHook(void (*hook)()) { g_hook.store(hook); }

namespace host {

void startup() {
  Guard g(hostLock());
  if (auto hook = g_hook.load()) hook();
}

bool launch(const std::string& storePath, const std::string& assetRoot) {
  Guard g(hostLock());
  // The store and asset root come first, so the application's launch can already use them. They
  // stay set even when there is no application and launch fails.
  if (!storePath.empty()) Store::get().open(storePath);
  if (!assetRoot.empty()) setAssetRoot(assetRoot);
  Application* app = Application::instance();
  if (!app) {
    log("host", "launch without an application");
    return false;
  }
  app->initGLContextAttrs();
  return app->applicationDidFinishLaunching();
}

void frame() {
  Guard g(hostLock());
  Director::get().advanceFrames(1);
}

void touchBegan(int id, float x, float y) {
  Guard g(hostLock());
  Input::get().queueTouchBegan(id, Vec2(x, y));
}

void touchMoved(int id, float x, float y) {
  Guard g(hostLock());
  Input::get().queueTouchMoved(id, Vec2(x, y));
}

void touchEnded(int id, float x, float y) {
  Guard g(hostLock());
  Input::get().queueTouchEnded(id, Vec2(x, y));
}

void touchCancelled(int id, float x, float y) {
  Guard g(hostLock());
  Input::get().queueTouchCancelled(id, Vec2(x, y));
}

void backKey() {
  Guard g(hostLock());
  Input::get().queueKey(KeyCode::Back);
}

void background() {
  Guard g(hostLock());
  if (Application* app = Application::instance()) app->applicationDidEnterBackground();
}

void foreground() {
  Guard g(hostLock());
  if (Application* app = Application::instance()) app->applicationWillEnterForeground();
}

}  // namespace host
}  // namespace eng

#ifdef VTR_HAVE_JNI
// Natives of org.vantrelle.host.VantrelleNative.
namespace {
// A null string becomes an empty one, which launch takes as not given. The characters are copied
// before they are released, since the pointer is invalid afterwards.
std::string utf(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* c = env->GetStringUTFChars(s, nullptr);
  if (!c) return {};
  std::string out(c);
  env->ReleaseStringUTFChars(s, c);
  return out;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeStartup(JNIEnv*, jclass) {
  eng::host::startup();
}

JNIEXPORT jboolean JNICALL Java_org_vantrelle_host_VantrelleNative_nativeLaunch(JNIEnv* env, jclass,
                                                                                jstring storePath,
                                                                                jstring assetRoot) {
  return eng::host::launch(utf(env, storePath), utf(env, assetRoot)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeFrame(JNIEnv*, jclass) {
  eng::host::frame();
}

// Phase: 0 began, 1 moved, 2 ended, 3 cancelled.
JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                           jint id, jfloat x, jfloat y) {
  switch (phase) {
    case 0:
      eng::host::touchBegan(id, x, y);
      break;
    case 1:
      eng::host::touchMoved(id, x, y);
      break;
    case 2:
      eng::host::touchEnded(id, x, y);
      break;
    case 3:
      eng::host::touchCancelled(id, x, y);
      break;
    // An unknown phase queues nothing.
    default:
      break;
  }
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeBackKey(JNIEnv*, jclass) {
  eng::host::backKey();
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeBackground(JNIEnv*, jclass) {
  eng::host::background();
}

JNIEXPORT void JNICALL Java_org_vantrelle_host_VantrelleNative_nativeForeground(JNIEnv*, jclass) {
  eng::host::foreground();
}

}  // extern "C"
#endif
