/**
 * Asks the library's question many times in one native call, and prints how many local references each call
 * still held at its end, by the JVM's own count.
 */
public final class Probe {
    static {
        System.loadLibrary("zelvor-probe");
    }

    /** How many more local references the last native call below held at its end than at its start. */
    private static int kept = -1;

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
        int held = Integer.parseInt(arguments[1]);
        System.out.println("yes " + ask("https://example.org/\ud83d\ude00", times) + ", kept " + kept);
        System.out.println("no " + ask("http://example.org", times) + ", kept " + kept);
        System.out.println("thrown, no " + ask("throw", times) + ", kept " + kept);
        hold(held);
        System.out.println("held " + held + ", kept " + kept);
    }
}
