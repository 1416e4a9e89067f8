#include "host/jni/JavaCalls.h"

namespace zelvor {

std::string utf8Of(JNIEnv* env, jstring text) {
    if (!text) return {};
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    if (!charset) return {};
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    if (env->ExceptionCheck()) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring javaStringOf(JNIEnv* env, const std::string& utf8) {
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID fromBytes =
        stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    const auto length = static_cast<jsize>(utf8.size());
    jbyteArray bytes = fromBytes ? env->NewByteArray(length) : nullptr;
    jstring charset = bytes ? env->NewStringUTF("UTF-8") : nullptr;
    if (!charset) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    return static_cast<jstring>(env->NewObject(stringClass, fromBytes, bytes, charset));
}

bool askJava(JNIEnv* env, jclass type, const char* name, const std::string& text) {
    jmethodID method = env->GetStaticMethodID(type, name, "(Ljava/lang/String;)Z");
    if (!method) {
        env->ExceptionClear();
        return false;
    }
    jstring javaText = javaStringOf(env, text);
    const bool answer = javaText && env->CallStaticBooleanMethod(type, method, javaText) == JNI_TRUE;
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();  // which also clears it
        return false;
    }
    env->DeleteLocalRef(javaText);
    return answer;
}

}  // namespace zelvor
