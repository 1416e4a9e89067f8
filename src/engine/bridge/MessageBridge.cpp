/*
 * Wraps named messages in JSON envelopes for the host, and routes the host's replies to registered
 * handlers. The target keeps the handler while the registration holds only a weak pointer, so a
 * reply first sweeps out the expired registrations, then queues the first match as an action on
 * its target.
 */
#include "engine/bridge/MessageBridge.h"

#include <algorithm>

#include "engine/bridge/Json.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr const char* kNameKey = "calling_method_name";
constexpr const char* kParametersKey = "calling_method_params";

}  // namespace

std::string Message::toEnvelope() const {
    ValueMap envelope{{kNameKey, name}};
    // Null parameters leave the key out, and fromEnvelope reads an absent key as null again.
    if (!parameters.isNull()) envelope[kParametersKey] = parameters;
    return formatJson(envelope);
}

std::optional<Message> Message::fromEnvelope(std::string_view text) {
    const auto envelope = parseJson(text);
    const auto* name = envelope ? (*envelope)[kNameKey].getIf<std::string>() : nullptr;
    if (!name) return std::nullopt;
    return Message{*name, (*envelope)[kParametersKey]};
}

void MessageBridge::send(const Message& message) const {
    if (hostEntry_ && !message.name.empty()) hostEntry_(message.toEnvelope());
}

void MessageBridge::addReplyHandler(std::string group, std::string name, ReplyHandler handler, Node& target) {
    const auto shared = std::make_shared<ReplyHandler>(std::move(handler));
    target.keepSubscription(shared);
    registrations_.push_back({std::move(group), std::move(name), &target, shared});
}

void MessageBridge::removeGroup(const std::string& group) {
    std::erase_if(registrations_, [&](const Registration& entry) { return entry.group == group; });
}

void MessageBridge::receiveReply(std::string_view envelope) {
    const auto reply = Message::fromEnvelope(envelope);
    if (!reply) return;
    // Must come before the search: the code below relies on the handler it finds being alive, and
    // on the raw target pointer that goes with it.
    std::erase_if(registrations_, [](const Registration& entry) { return entry.handler.expired(); });
    const auto first = std::ranges::find(registrations_, reply->name, &Registration::name);
    if (first == registrations_.end()) return;

    // The action carries copies, so removing the group before it runs does not stop it.
    first->target->run(call([handler = *first->handler.lock(), target = first->target,
                             parameters = reply->parameters] { handler(target, parameters); }));
}

}  // namespace engine
