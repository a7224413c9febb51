// What the host (the Java activity, or a test standing in for it) calls:
// the start-up hook that makes the application object, launch, frames,
// touches, the back key, background and foreground. The entry points may be
// called from any thread; they run one at a time.
#pragma once
#include <string>

namespace eng {

// What the application asks of the GL surface; all 0 until it says.
struct GLContextAttrs {
  int red = 0, green = 0, blue = 0, alpha = 0;
  int depth = 0, stencil = 0;
  int multisample = 0;
};

// The game derives its application from this. The newest one made is the
// instance the host talks to.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  static Application* instance();
  // How many application objects live now, and the most that lived at once
  // since the last reset (one per process is the rule).
  static int alive();
  static int mostAlive();
  static void resetMostAlive();

  // Called before the surface is made; sets the attributes it wants.
  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}

  void setGLContextAttrs(const GLContextAttrs& a) { gl_ = a; }
  const GLContextAttrs& glContextAttrs() const { return gl_; }

 private:
  GLContextAttrs gl_;
};

// The game's start-up hook, run by `host::startup`; it makes the application.
void setStartupHook(void (*hook)());

namespace host {

// Runs the start-up hook (no hook: nothing happens).
void startup();
// Opens the store at `storePath` and sets the asset root (each when not
// empty), asks the application for its GL attributes and runs its launch.
// False without an application or when its launch says so.
bool launch(const std::string& storePath = "", const std::string& assetRoot = "");
// One frame of the director (none while in the background).
void frame();
// Design units, y up.
void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id, float x, float y);
void backKey();
void background();
void foreground();

}  // namespace host
}  // namespace eng
