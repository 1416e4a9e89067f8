// The native methods of Probe.java: the library's readings of Java's strings and its questions to Java,
// many in one call, and how many local references each such call still holds at its end. The count is the JVM
// tool interface's: its walk of the heap reports each local reference as a root, whatever the JVM's checks
// say of them.

#include <jvmti.h>

#include "host/jni/JavaCalls.h"

namespace {

/// The tag that marks the thread whose references are counted. No other object has one.
constexpr jlong kCountedThread = 1;

jvmtiEnv* tools = nullptr;

jint JNICALL countReference(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info,
                            jlong /*classTag*/, jlong /*referrerClassTag*/, jlong /*size*/, jlong* /*tag*/,
                            jlong* /*referrerTag*/, jint /*length*/, void* count) {
    // Depth 0 is the innermost Java frame, which is the native call under way.
    if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_tag == kCountedThread &&
        info->jni_local.depth == 0)
        ++*static_cast<jint*>(count);
    return 0;  // the roots alone, not what they lead to
}

/// The local references that the native call under way on this thread holds; -1 if they cannot be counted.
jint localReferences(JNIEnv* env) {
    jthread thread = nullptr;
    if (!tools || tools->GetCurrentThread(&thread) != JVMTI_ERROR_NONE) return -1;
    const jvmtiError tagged = tools->SetTag(thread, kCountedThread);
    env->DeleteLocalRef(thread);  // which is the count's own
    if (tagged != JVMTI_ERROR_NONE) return -1;
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = countReference;
    jint count = 0;
    if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) return -1;
    return count;
}

/// Tells Probe.kept how many more local references the call holds than it did at its start.
void reportKept(JNIEnv* env, jclass type, jint atStart) {
    const jint atEnd = localReferences(env);
    const jint kept = atStart < 0 || atEnd < 0 ? -1 : atEnd - atStart;
    if (jfieldID field = env->GetStaticFieldID(type, "kept", "I")) env->SetStaticIntField(type, field, kept);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    // Without the tools, every count is -1.
    jvmtiCapabilities tagging{};
    tagging.can_tag_objects = 1;
    if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK ||
        tools->AddCapabilities(&tagging) != JVMTI_ERROR_NONE)
        tools = nullptr;
    return JNI_VERSION_1_6;
}

JNIEXPORT jint Java_Probe_ask(JNIEnv* env, jclass type, jstring text, jint times) {
    const jint atStart = localReferences(env);
    jint yes = 0;
    for (jint question = 0; question < times; ++question) {
        if (zelvor::askJava(env, type, "opens", zelvor::utf8Of(env, text))) ++yes;
    }
    reportKept(env, type, atStart);
    return yes;
}

JNIEXPORT void Java_Probe_hold(JNIEnv* env, jclass type, jint references) {
    const jint atStart = localReferences(env);
    for (jint reference = 0; reference < references; ++reference) env->NewStringUTF("held");
    reportKept(env, type, atStart);
}

}  // extern "C"
