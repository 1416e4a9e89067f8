/** Asks the library's question many times in one native call, so that the JVM's checks count what it keeps. */
public final class Probe {
    static {
        System.loadLibrary("zelvor-probe");
    }

    /** Asks {@link #opens} the question this many times, and says how often it answered yes. */
    private static native int ask(String text, int times);

    /** Makes this many local references and keeps them to the end of the call, as a leak would. */
    private static native void hold(int references);

    private static boolean opens(String link) {
        if (link.equals("throw")) throw new IllegalStateException("no answer");
        return link.equals("https://example.org/\ud83d\ude00");
    }

    public static void main(String[] arguments) {
        int times = Integer.parseInt(arguments[0]);
        System.out.println("yes " + ask("https://example.org/\ud83d\ude00", times));
        System.out.println("no " + ask("http://example.org", times));
        System.out.println("thrown, no " + ask("throw", times));
        hold(times);
        System.out.println("held");
    }
}
