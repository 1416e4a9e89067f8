// The native methods of Probe.java: the library's questions to Java, asked many times in one call.

#include "host/jni/JavaCalls.h"

extern "C" {

JNIEXPORT jint Java_Probe_ask(JNIEnv* env, jclass type, jstring text, jint times) {
    const std::string utf8 = zelvor::utf8Of(env, text);
    jint yes = 0;
    for (jint question = 0; question < times; ++question) {
        if (zelvor::askJava(env, type, "opens", utf8)) ++yes;
    }
    return yes;
}

JNIEXPORT void Java_Probe_hold(JNIEnv* env, jclass /*type*/, jint references) {
    for (jint reference = 0; reference < references; ++reference) env->NewStringUTF("held");
}

}  // extern "C"
