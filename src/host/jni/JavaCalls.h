#pragma once

#include <jni.h>

#include <string>

namespace zelvor {

/// In true UTF-8. JNI's own conversion writes a character beyond U+FFFF as two surrogates, which no parser
/// or file system takes for it.
std::string utf8Of(JNIEnv* env, jstring text);

/// The text that Java makes of these UTF-8 bytes, NULs and all; null, with an exception pending, if it
/// cannot. The caller deletes it.
jstring javaStringOf(JNIEnv* env, const std::string& utf8);

/// What the static method `boolean NAME(String)` of the class answers for the text. False if there is no such
/// method, and if it throws, which is described and cleared.
bool askJava(JNIEnv* env, jclass type, const char* name, const std::string& text);

}  // namespace zelvor
