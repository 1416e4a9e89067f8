package zelvor;

import java.util.function.Consumer;
import java.util.function.Predicate;

/**
 * The Java side of libzelvor. Everything here is called on one thread, the game's; a host that gets the
 * player's answer on another hands it over first. While no game runs, only {@link #launch} does anything.
 */
public final class Bridge {
    /** Hears the envelope of each message as the game sends it. It may call anything here but {@link #step}. */
    public static Consumer<String> listener = envelope -> {};

    /**
     * Whether the listener opens this link when a "moreGame" message brings it as "IdMoreGame". The game asks
     * before it offers the way there, so this must answer as the listener will. The one above opens none.
     */
    public static Predicate<String> opensLink = link -> false;

    static {
        System.loadLibrary("zelvor");
    }

    private Bridge() {}

    /** Starts the game at its menu. Throws IllegalStateException if it runs already. */
    public static native void launch(String resourceDirectory, String saveDirectory);

    /** Moves the game on by 1/60 s. */
    public static native void step();

    // In points of the 480 by 800 design space, from its lower left.
    public static native void touchBegan(int finger, float x, float y);
    public static native void touchMoved(int finger, float x, float y);
    public static native void touchEnded(int finger, float x, float y);

    public static native void backKeyReleased();

    /** In the background no step counts. */
    public static native void setInBackground(boolean inBackground);

    /** Hands the game the envelope of a reply. */
    public static native void reply(String envelope);

    /** Saves the settings and ends the game; from the listener, once the game has finished what it is doing. */
    public static native void shutDown();

    /** The library calls this by name. */
    private static void receive(String envelope) {
        listener.accept(envelope);
    }

    /** The library calls this by name too. */
    private static boolean opens(String link) {
        return opensLink.test(link);
    }
}
