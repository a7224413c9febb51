#include "engine/java.h"

#include <set>
#include <utility>

#include "engine/platform.h"
#include "engine/record.h"

#ifdef VTR_HAVE_JNI
#include <jni.h>

#include <atomic>
#endif

namespace eng::java {

namespace {

std::set<std::pair<std::string, std::string>>& missing() {
  static std::set<std::pair<std::string, std::string>> m;
  return m;
}

#ifdef VTR_HAVE_JNI
std::atomic<JavaVM*> g_vm{nullptr};

// The calling thread's environment; a thread the JVM does not know yet is
// attached (as a daemon, so it never holds the JVM open).
JNIEnv* threadEnv() {
  JavaVM* vm = g_vm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  jint r = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (r == JNI_EDETACHED &&
      vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
    return env;
  return r == JNI_OK ? env : nullptr;
}

// Looks the method up and calls it; false when the class or the method is
// not there. No pending exception is left behind either way.
bool callInJvm(JNIEnv* env, const std::string& classPath, const std::string& method,
               const std::string& signature) {
  jclass cls = env->FindClass(classPath.c_str());
  if (!cls) {
    env->ExceptionClear();
    return false;
  }
  jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
  if (!id) {
    env->ExceptionClear();
    env->DeleteLocalRef(cls);
    return false;
  }
  Record::get().add(RecKind::Java, classPath + "." + method);
  env->CallStaticVoidMethod(cls, id);
  if (env->ExceptionCheck()) {
    // An exception of the Java side must not unwind into the engine.
    env->ExceptionClear();
    log("java", classPath + "." + method + " threw");
  }
  env->DeleteLocalRef(cls);
  return true;
}
#endif

}  // namespace

void markMissing(const std::string& classPath, const std::string& method) {
  missing().insert({classPath, method});
}

void clearMissing() { missing().clear(); }

bool hasJvm() {
#ifdef VTR_HAVE_JNI
  return g_vm.load() != nullptr;
#else
  return false;
#endif
}

void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature) {
  const std::string what = classPath + "." + method;
  if (missing().count({classPath, method})) {
    Record::get().add(RecKind::Java, what + " missing");
    return;
  }
#ifdef VTR_HAVE_JNI
  if (JNIEnv* env = threadEnv()) {
    if (!callInJvm(env, classPath, method, signature)) Record::get().add(RecKind::Java, what + " missing");
    return;
  }
#endif
  (void)signature;
  Record::get().add(RecKind::Java, what);
}

}  // namespace eng::java

#ifdef VTR_HAVE_JNI
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  eng::java::g_vm.store(vm);
  return JNI_VERSION_1_6;
}
#endif
