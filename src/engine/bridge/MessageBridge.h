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
    /// Whether the host opens the link when a message hands it over, answered there and then.
    using LinkQuestion = std::function<bool(const std::string& link)>;
    using ReplyHandler = std::function<void(Node* target, const Value& parameters)>;

    /// Without a host entry every message is dropped; without a link question no link is opened.
    explicit MessageBridge(HostEntry hostEntry, LinkQuestion opensLink = {})
        : hostEntry_(std::move(hostEntry)), opensLink_(std::move(opensLink)) {}

    void send(const Message& message) const;

    /// Asks the host, so that the game offers only links that lead somewhere.
    bool opensLink(const std::string& link) const { return opensLink_ && opensLink_(link); }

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
    LinkQuestion opensLink_;
    std::vector<Registration> registrations_;
};

MessageBridge& bridge();

}  // namespace engine
