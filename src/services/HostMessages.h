#pragma once

/// The words that the game and its hosts exchange over the bridge.
namespace zelvor::message {

// From the game
inline constexpr const char* kRateGame = "rateGame";
inline constexpr const char* kExitGame = "exitGameNow";
inline constexpr const char* kShowAd = "showAdFullScreen";
inline constexpr const char* kTopScore = "submitHighScoreLeaderboard";
inline constexpr const char* kTopScoreKey = "key_heighScore";
inline constexpr const char* kMoreGame = "moreGame";
inline constexpr const char* kMoreGameKey = "IdMoreGame";
inline constexpr const char* kRatePrompt = "requestRateGame";

// From the host
inline constexpr const char* kRateReply = "callBackRequestGame";
inline constexpr const char* kRateReplyKey = "callbackRate";
inline constexpr const char* kAnswerRate = "rate";
inline constexpr const char* kAnswerRemind = "remind";

}  // namespace zelvor::message
