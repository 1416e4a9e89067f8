import zelvor.Bridge;

/**
 * A Java host that answers the link question as its third argument says: yes, no, or by throwing. Once asked,
 * it taps where the update screen's button is, and prints what it hears.
 */
public final class LinkHost {
    private static final int STEPS_UNTIL_ASKED = 3000;
    private static String asked = "";

    public static void main(String[] arguments) throws InterruptedException {
        String answer = arguments[2];
        Bridge.listener = System.out::println;
        Bridge.opensLink = link -> {
            // Asked before the link has come, the game holds the notice back for it.
            if (link.isEmpty()) return false;
            asked = link;
            System.out.println("asked about " + escaped(link));
            if (answer.equals("throw")) throw new IllegalStateException("no answer");
            return answer.equals("yes");
        };
        Bridge.launch(arguments[0], arguments[1]);
        // The files come over the network, in their own time.
        for (int step = 0; asked.isEmpty() && step < STEPS_UNTIL_ASKED; ++step) {
            Bridge.step();
            Thread.sleep(10);
        }
        step(80);
        Bridge.touchBegan(0, 240, 370);
        Bridge.touchEnded(0, 240, 370);
        step(80);
        Bridge.shutDown();
    }

    /**
     * With each character beyond ASCII as its escape, as in an envelope: the output's encoding follows the
     * locale, which may have no way to print it, and the link must be seen as it came.
     */
    private static String escaped(String text) {
        StringBuilder escaped = new StringBuilder();
        for (char unit : text.toCharArray()) {
            if (unit < 0x80) {
                escaped.append(unit);
            } else {
                escaped.append(String.format("\\u%04x", (int) unit));
            }
        }
        return escaped.toString();
    }

    private static void step(int steps) {
        for (int step = 0; step < steps; ++step) Bridge.step();
    }
}
