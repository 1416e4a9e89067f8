/*
 * Carries text between C++ and Java as byte arrays in a named charset, and puts yes-or-no
 * questions to a static Java method. The JNI steps are chained so that a failed one skips those
 * after it, because hardly any JNI function may be called while an exception is pending. The two
 * conversions leave such an exception to their caller; askJava, which builds its argument with one
 * of them, clears it.
 */
#include "host/jni/JavaCalls.h"

#include <memory>
#include <type_traits>

namespace zelvor {
namespace {

/// A call's frame keeps each local reference to its end, and one call may ask many questions.
struct LocalDeleter {
    JNIEnv* env;
    void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

template <class Reference>
using Local = std::unique_ptr<std::remove_pointer_t<Reference>, LocalDeleter>;

template <class Reference>
Local<Reference> local(JNIEnv* env, Reference reference) {
    return Local<Reference>(reference, LocalDeleter{env});
}

}  // namespace

// An empty result can mean a null reference, an empty text or a failure; a pending exception marks
// the failure.
std::string utf8Of(JNIEnv* env, jstring text) {
    if (!text) return {};
    const auto stringClass = local(env, env->GetObjectClass(text));
    jmethodID getBytes = env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
    const auto charset = local(env, getBytes ? env->NewStringUTF("UTF-8") : nullptr);
    if (!charset) return {};
    const auto bytes =
        local(env, static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset.get())));
    if (env->ExceptionCheck() || !bytes) return {};
    // Counts bytes, not characters: "é" alone gives 2.
    const jsize length = env->GetArrayLength(bytes.get());
    std::string utf8(static_cast<std::size_t>(length), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(utf8.data()));
    return utf8;
}

jstring javaStringOf(JNIEnv* env, const std::string& utf8) {
    const auto stringClass = local(env, env->FindClass("java/lang/String"));
    jmethodID fromBytes =
        stringClass ? env->GetMethodID(stringClass.get(), "<init>", "([BLjava/lang/String;)V") : nullptr;
    const auto length = static_cast<jsize>(utf8.size());
    const auto bytes = local(env, fromBytes ? env->NewByteArray(length) : nullptr);
    const auto charset = local(env, bytes ? env->NewStringUTF("UTF-8") : nullptr);
    if (!charset) return nullptr;
    env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(utf8.data()));
    // The new string goes out as a plain local reference, while the class, bytes and charset are
    // released on return.
    return static_cast<jstring>(env->NewObject(stringClass.get(), fromBytes, bytes.get(), charset.get()));
}

bool askJava(JNIEnv* env, jclass type, const char* name, const std::string& text) {
    jmethodID method = env->GetStaticMethodID(type, name, "(Ljava/lang/String;)Z");
    if (!method) {
        env->ExceptionClear();
        return false;
    }
    const auto javaText = local(env, javaStringOf(env, text));
    // If the text could not be made, Java is not called, and the exception left by that failure is
    // cleared below.
    const bool answer = javaText && env->CallStaticBooleanMethod(type, method, javaText.get()) == JNI_TRUE;
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();  // which also clears it
        return false;
    }
    return answer;
}

}  // namespace zelvor
