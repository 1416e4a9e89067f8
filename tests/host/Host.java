import zelvor.Bridge;

/** A small Java host: it plays its way to the rate prompt, answers it and quits, printing what it hears. */
public final class Host {
    // A character beyond U+FFFF, which JNI's own conversion would garble.
    private static final String SMILE = "\ud83d\ude00";
    private static final String RATE =
        "{\"calling_method_name\":\"callBackRequestGame\",\"calling_method_params\":"
        + "{\"callbackRate\":\"rate\",\"remark\":\"" + SMILE + "\"}}";

    public static void main(String[] arguments) {
        Runnable launch = () -> Bridge.launch(arguments[0], arguments[1] + SMILE);
        Bridge.listener = Host::hear;
        Bridge.reply(RATE);  // before there is a game
        expectRefusal("no directory", () -> Bridge.launch(null, null));
        launch.run();
        expectRefusal("a second launch", launch);
        Bridge.reply(null);

        tap(240, 180);  // rate
        tap(390, 260);  // top score
        tap(240, 400);  // arcade
        Bridge.backKeyReleased();
        step(80);
        Bridge.touchBegan(0, 170, 335);  // home
        Bridge.touchMoved(0, 171, 335);
        Bridge.touchEnded(0, 171, 335);

        Bridge.setInBackground(true);
        step(80);
        System.out.println("back in the foreground");
        Bridge.setInBackground(false);
        step(80);

        tap(240, 400);  // one more start, which only shutting down saves
        tap(445, 767);  // pause
        tap(170, 335);  // home
        tap(90, 260);   // quit
        tap(145, 344);  // yes
        Bridge.shutDown();
    }

    private static void hear(String envelope) {
        System.out.println(envelope);
        if (envelope.contains("\"rateGame\"")) expectRefusal("a step within a message", Bridge::step);
        if (envelope.contains("Leaderboard")) throw new UnsupportedOperationException("no leaderboard");
        if (envelope.contains("requestRateGame")) Bridge.reply(RATE);
        if (envelope.contains("exitGameNow")) Bridge.shutDown();
    }

    private static void expectRefusal(String what, Runnable call) {
        try {
            call.run();
            System.out.println("not refused: " + what);
        } catch (IllegalStateException expected) {
            // as it should be
        }
    }

    /** And waits out the fade or the panel that follows. */
    private static void tap(float x, float y) {
        Bridge.touchBegan(0, x, y);
        Bridge.touchEnded(0, x, y);
        step(80);
    }

    private static void step(int steps) {
        for (int step = 0; step < steps; ++step) Bridge.step();
    }
}
