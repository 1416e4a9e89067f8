// The native methods of zelvor/Bridge.java, which says what each does.

#include <jni.h>

#include <optional>
#include <stdexcept>

#include "app/ApplicationShell.h"
#include "engine/Engine.h"
#include "engine/bridge/Json.h"
#include "host/jni/JavaCalls.h"

namespace zelvor {
namespace {

/// Java's call into the library. The game sends messages only during one, and they go back along it.
struct Call {
    JNIEnv* env;
    jclass bridgeClass;
};

std::optional<Engine> game;
/// Null between calls. The host may call again from inside its receiving method.
const Call* outermost = nullptr;
bool isShuttingDown = false;

/// What Bridge.opens answers. A host without it opens nothing, and nor does one that throws.
bool hostOpens(const std::string& link) {
    // An envelope cannot carry a text that is not UTF-8, so the host would be handed no link at all.
    if (!outermost || !canHoldText(link)) return false;
    return askJava(outermost->env, outermost->bridgeClass, "opens", link);
}

/// Fire and forget: neither a host without the receiving method nor one that throws disturbs the game.
void sendToHost(const std::string& envelope) {
    auto [env, bridgeClass] = *outermost;
    jmethodID receive = env->GetStaticMethodID(bridgeClass, "receive", "(Ljava/lang/String;)V");
    if (!receive) {
        env->ExceptionClear();
        return;
    }
    // An envelope is ASCII, which reads the same in JNI's kind of UTF-8.
    if (jstring text = env->NewStringUTF(envelope.c_str())) {
        env->CallStaticVoidMethod(bridgeClass, receive, text);
        env->DeleteLocalRef(text);
    }
    if (env->ExceptionCheck()) env->ExceptionDescribe();  // which also clears it
}

void throwToHost(JNIEnv* env, const char* reason) {
    if (env->ExceptionCheck()) return;
    if (jclass type = env->FindClass("java/lang/IllegalStateException")) env->ThrowNew(type, reason);
}

/// Does the work of a call. No C++ exception gets into the JVM, and the engine never goes while it is at
/// work.
void serve(const Call& call, const auto& work) {
    if (!outermost) outermost = &call;
    try {
        work();
    } catch (const std::exception& fault) {
        throwToHost(call.env, fault.what());
    }
    if (outermost != &call) return;
    if (std::exchange(isShuttingDown, false)) game.reset();
    outermost = nullptr;
}

void serveIfRunning(const Call& call, const auto& work) {
    if (game) serve(call, work);
}

void launch(JNIEnv* env, jstring resourceDirectory, jstring saveDirectory) {
    if (game) throw std::logic_error("the game is running already");
    const std::string resourcePath = utf8Of(env, resourceDirectory);
    const std::string savePath = env->ExceptionCheck() ? "" : utf8Of(env, saveDirectory);
    if (resourcePath.empty() || savePath.empty()) throw std::logic_error("the game needs both directories");
    game.emplace(EngineOptions{resourcePath, savePath, sendToHost, hostOpens});
    game->setView(std::make_unique<View>());
    game->launch();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* /*vm*/, void* /*reserved*/) {
    initialiseGame();
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_zelvor_Bridge_launch(JNIEnv* env, jclass type, jstring resources, jstring saves) {
    serve({env, type}, [&] { launch(env, resources, saves); });
}

JNIEXPORT void Java_zelvor_Bridge_step(JNIEnv* env, jclass type) {
    // A step frees what the code under way may still be using.
    if (outermost) return throwToHost(env, "the game cannot step while it is sending a message");
    serveIfRunning({env, type}, [] { game->step(); });
}

JNIEXPORT void Java_zelvor_Bridge_touchBegan(JNIEnv* env, jclass type, jint finger, jfloat x, jfloat y) {
    serveIfRunning({env, type}, [&] { input().touchBegan(finger, {x, y}); });
}

JNIEXPORT void Java_zelvor_Bridge_touchMoved(JNIEnv* env, jclass type, jint finger, jfloat x, jfloat y) {
    serveIfRunning({env, type}, [&] { input().touchMoved(finger, {x, y}); });
}

JNIEXPORT void Java_zelvor_Bridge_touchEnded(JNIEnv* env, jclass type, jint finger, jfloat x, jfloat y) {
    serveIfRunning({env, type}, [&] { input().touchEnded(finger, {x, y}); });
}

JNIEXPORT void Java_zelvor_Bridge_backKeyReleased(JNIEnv* env, jclass type) {
    serveIfRunning({env, type}, [] { input().backKeyReleased(); });
}

JNIEXPORT void Java_zelvor_Bridge_setInBackground(JNIEnv* env, jclass type, jboolean inBackground) {
    serveIfRunning({env, type}, [&] { inBackground ? game->enterBackground() : game->enterForeground(); });
}

JNIEXPORT void Java_zelvor_Bridge_reply(JNIEnv* env, jclass type, jstring envelope) {
    serveIfRunning({env, type}, [&] { bridge().receiveReply(utf8Of(env, envelope)); });
}

JNIEXPORT void Java_zelvor_Bridge_shutDown(JNIEnv* env, jclass type) {
    serveIfRunning({env, type}, [] { isShuttingDown = true; });
}

}  // extern "C"
}  // namespace zelvor
