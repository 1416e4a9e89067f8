// The native methods of Probe.java: the library's readings of Java's strings and its questions to Java,
// many in one call.

#include "host/jni/JavaCalls.h"

extern "C" {

JNIEXPORT jint Java_Probe_ask(JNIEnv* env, jclass type, jstring text, jint times) {
    jint yes = 0;
    for (jint question = 0; question < times; ++question) {
        if (zelvor::askJava(env, type, "opens", zelvor::utf8Of(env, text))) ++yes;
    }
    return yes;
}

JNIEXPORT void Java_Probe_hold(JNIEnv* env, jclass /*type*/, jint references) {
    for (jint reference = 0; reference < references; ++reference) env->NewStringUTF("held");
}

}  // extern "C"
