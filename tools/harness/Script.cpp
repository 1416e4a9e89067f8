/*
 * Reads a script a line at a time and plays it on the harness. Each line is wrapped in
 * `Arguments`, whose words are used up from left to right: `run` takes the first as the command's
 * name, the command takes its own, and anything left over is a fault. The first fault ends the
 * script, with the line's number and text added to the message. Only `state` writes to the output,
 * and it empties the harness's lists of messages and sounds.
 */
#include "harness/Script.h"

#include <charconv>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/bridge/Json.h"

namespace zelvor {
namespace {

constexpr float kLargestPictureScale = 4;

/// What follows the command on a line. Whatever does not fit throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    bool atEnd() { return (words_ >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(words_ >> next)) throw std::runtime_error("an argument is missing");
        return next;
    }

    // The default floor is `lowest`, as `min` would be the smallest positive number for a float.
    // The whole word has to convert, so "3x" and "+3" are refused, and "nan" fails the comparisons
    // with the bounds.
    template <class T>
    T number(T least = std::numeric_limits<T>::lowest(), T most = std::numeric_limits<T>::max()) {
        const std::string text = word();
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool fits =
            error == std::errc() && end == text.data() + text.size() && value >= least && value <= most;
        if (!fits) throw std::runtime_error(text + " is not a number in range");
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; as function arguments the order
    // would be open.
    Vec2 point() { return {number<float>(), number<float>()}; }
    Finger finger() { return atEnd() ? 0 : number<int>(); }

    std::string rest() {
        std::string text;
        std::getline(words_ >> std::ws, text);
        return text;
    }

private:
    std::istringstream words_;
};

struct Call {
    Harness& game;
    Arguments& arguments;
    std::ostream& out;
};

void start(const Call& call) {
    const std::string mode = call.arguments.word();
    if (mode == "puzzle") {
        call.game.start(Mode::Puzzle, call.arguments.number(1, kPuzzleLevelCount));
    } else if (mode == "action") {
        call.game.start(Mode::Action, call.arguments.number(1, kActionPuzzleLevelCount));
    } else if (mode == "arcade") {
        call.game.start(Mode::Arcade);
    } else {
        throw std::runtime_error("there is no mode " + mode);
    }
}

template <void (Input::*event)(Finger, Vec2)>
void touch(const Call& call) {
    // The script gives the point first and the optional finger last: "down 100 200 1" is finger 1
    // at 100, 200. Were both read inside the call, they could come in either order.
    const Vec2 point = call.arguments.point();
    (input().*event)(call.arguments.finger(), point);
}

void png(const Call& call) {
    // A single word, so the file's name cannot hold a space.
    const std::string file = call.arguments.word();
    const float scale = call.arguments.atEnd() ? 1 : call.arguments.number(0.01f, kLargestPictureScale);
    if (!call.game.picture(scale).savePng(file)) throw std::runtime_error("cannot write " + file);
}

void state(const Call& call) {
    const auto listOf = [](const std::vector<std::string>& texts) {
        return ValueList(texts.begin(), texts.end());
    };
    ValueMap members = GameState::observe().toValue();
    members["sent"] = listOf(call.game.takeSent());
    members["sounds"] = listOf(call.game.takeSounds());
    // `endl` flushes, so a program reading through a pipe gets the state before the next line is
    // run.
    call.out << formatJson(members) << std::endl;
}

void run(const Call& line) {
    static const std::map<std::string, void (*)(const Call&)> kCommands{
        {"seed", [](const Call& call) { chance().seed(call.arguments.number<std::uint32_t>()); }},
        {"start", start},
        {"down", touch<&Input::touchBegan>},
        {"move", touch<&Input::touchMoved>},
        {"up", touch<&Input::touchEnded>},
        {"cancel", [](const Call& call) { input().touchCancelled(call.arguments.finger()); }},
        {"tap", [](const Call& call) { call.game.tap(call.arguments.point()); }},
        {"fire", [](const Call& call) { call.game.fire(call.arguments.number<float>()); }},
        {"back", [](const Call& call) { call.game.back(); }},
        {"frames", [](const Call& call) { call.game.frames(call.arguments.number(0)); }},
        {"reply", [](const Call& call) { bridge().receiveReply(call.arguments.rest()); }},
        {"png", png},
        {"state", state},
    };
    if (line.arguments.atEnd()) return;
    const std::string name = line.arguments.word();
    // Only the first word of a line can open a remark; a "#" behind a command is read as an
    // argument.
    if (name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::runtime_error("there is no command " + name);
    command->second(line);
    // Checked only now, because each command takes its own arguments, some of them optional. The
    // command has therefore already taken effect when this throws.
    if (!line.arguments.atEnd()) throw std::runtime_error("too many arguments");
}

}  // namespace

void runScript(Harness& game, std::istream& script, std::ostream& out) {
    std::string line;
    // Blank lines and remarks are counted too, so the number matches the script's own lines.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Arguments arguments(line);
            run({game, arguments, out});
        } catch (const std::runtime_error& fault) {
            throw ScriptError("line " + std::to_string(number) + " (" + line + "): " + fault.what());
        }
    }
}

}  // namespace zelvor
