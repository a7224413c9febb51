// The bridge to static Java methods of the host and the advertising SDK.
//
// Every call is recorded as "java <class path>.<method>"; a call whose class
// or method does not exist is recorded with " missing" after it and does
// nothing else. Inside a JVM (the library was loaded by one, so JNI_OnLoad
// kept its JavaVM) the method is looked up and called for real; elsewhere
// (plain tests, the player) a call goes only to the record, and a method is
// missing only when `markMissing` said so.
#pragma once
#include <string>

namespace eng::java {

// Calls a static Java method that takes no argument, e.g. signature "()V".
void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature);

// Makes the method count as absent, with or without a JVM.
void markMissing(const std::string& classPath, const std::string& method);
void clearMissing();

// True once a JVM has loaded the library.
bool hasJvm();

}  // namespace eng::java
