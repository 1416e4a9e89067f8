#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Node;

/// What crosses the bridge, in either direction, and its form on the wire.
struct Message {
    std::string name;
    Value parameters;

    std::string toEnvelope() const;
    static std::optional<Message> fromEnvelope(std::string_view text);
};

/// Carries messages to the host that runs the game, and its replies back. Main thread only.
class MessageBridge {
public:
    using HostEntry = std::function<void(const std::string& envelope)>;
    using ReplyHandler = std::function<void(Node* target, const Value& parameters)>;

    /// Without a host entry every message is dropped.
    explicit MessageBridge(HostEntry hostEntry) : hostEntry_(std::move(hostEntry)) {}

    void send(const Message& message) const;

    /// The registration ends with its group, or when its target leaves the stage.
    void addReplyHandler(std::string group, std::string name, ReplyHandler handler, Node& target);
    void removeGroup(const std::string& group);

    /// The host's way in. The first handler of the reply's name runs in its target's next step.
    void receiveReply(std::string_view envelope);

private:
    struct Registration {
        std::string group;
        std::string name;
        Node* target;
        std::weak_ptr<ReplyHandler> handler;
    };

    HostEntry hostEntry_;
    std::vector<Registration> registrations_;
};

MessageBridge& bridge();

}  // namespace engine
