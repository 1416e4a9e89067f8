/*
 * Works out where a shot at each whole degree would come to rest, without firing it. Flights has a
 * BallShooter trace the angles between the walls and keeps the points, so the same ways serve for
 * many boards. Following a way tests it step by step, bursts birds and bubbles, and asks other
 * touched balls for a free cell; failing that, the shot ends at the ceiling. Neighbouring angles
 * with equal results become one landing.
 */
#include "bot/Flight.h"

#include <algorithm>

#include "actionpuzzle/ItemActionPuzzle.h"

namespace zelvor {
namespace {

using Spot = Board::Spot;

constexpr int kWidestAngle = static_cast<int>(ControlPlayer::maxAngle);

struct Contact {
    float distance;  ///< along the step
    Spot spot;
};

float ceilingY(const Board& board) {
    return board.positionOf(Board::spotAt(board.ceilingRow(), 0)).y;
}

/// How far along a step the shot first touches a ball, if it does.
std::optional<float> distanceToContact(Vec2 from, Vec2 to, Vec2 ball, float radius) {
    const Vec2 step = to - from;
    const Vec2 offset = ball - from;
    const float length = step.length();
    // Projects the ball onto the line of the step. For a step from (0, 0) to (10, 0), a ball at
    // (12, 3) and a radius of 5, this is 12, the half chord is 4, and contact comes at 8.
    const float along = (offset.x * step.x + offset.y * step.y) / length;
    const float halfChordSquared = radius * radius - (offset.lengthSquared() - along * along);
    // Put as a negation so that the NaN of a step without length counts as a miss too.
    if (!(halfChordSquared >= 0)) return std::nullopt;
    const float halfChord = std::sqrt(halfChordSquared);
    if (along - halfChord > length || along + halfChord < 0) return std::nullopt;
    // Negative if the step starts within reach of the ball, which sorts it before those touched
    // later.
    return along - halfChord;
}

/// The balls that a step touches, in order. It can reach only those around the cell nearest to its middle.
std::vector<Contact> contactsOf(const Board& board, Vec2 from, Vec2 to) {
    const float radius = board.stepsDown() ? BaseBall::kContactRadius : ItemActionPuzzle::kContactRadius;
    const Vec2 middle = (from + to) * 0.5f;
    const int middleRow = board.rowNear(middle.y);
    std::vector<Contact> contacts;
    for (int row = std::max(middleRow - 1, 0); row <= std::min(middleRow + 1, board.lastRow()); ++row) {
        const Spot nearest = Board::spotAt(row, board.columnNear(row, middle.x));
        for (const Spot spot : {nearest - Board::kRight, nearest, nearest + Board::kRight}) {
            if (!board[spot].filled) continue;
            const auto distance = distanceToContact(from, to, board.positionOf(spot), radius);
            if (distance) contacts.push_back({*distance, spot});
        }
    }
    std::ranges::sort(contacts, {}, &Contact::distance);
    return contacts;
}

/// The first free one of the cells above, beside and below a touched ball that the shot's approach allows.
std::optional<Spot> cellOffered(const Board& board, Spot touched, Vec2 shot) {
    const Vec2 offset = shot - board.positionOf(touched);
    const bool isRight = offset.x > 0;
    const Spot sideways = isRight ? Board::kRight : -Board::kRight;
    const Spot below = touched + (isRight ? Board::kDownRight : Board::kDownLeft);
    const Spot above = touched - (isRight ? Board::kDownLeft : Board::kDownRight);
    const bool atWall = !board.isInside(touched + sideways);
    // At its right wall the action field has a way up past a ball, and none down past one that overhangs.
    const bool atActionWall = atWall && isRight && !board.stepsDown();
    const bool mayClimb = Board::rowOf(touched) >= board.ceilingRow() + 2 && (!atWall || atActionWall);
    // A cell beyond the edge gives way to its neighbour on the inner side: at the right wall,
    // below right becomes below left.
    const auto inside = [&](Spot spot) { return board.isInside(spot) ? spot : spot - sideways; };

    // The order matters, as the first free cell wins. More than 45 degrees above the ball's centre
    // the shot may climb, from there to 45 below it may go beside, and lower down just the last
    // offer is left. An offset of (20, -10) gets the cell to the right, (10, -30) the one below
    // right.
    const std::pair<Spot, bool> offers[] = {
        {inside(above), mayClimb && offset.y > std::abs(offset.x)},
        {touched + sideways, !atWall && offset.y > -std::abs(offset.x)},
        {inside(below), !atActionWall || board.isInside(below)},
    };
    for (const auto& [spot, allowed] : offers) {
        if (allowed && !board[spot].filled) return spot;
    }
    return std::nullopt;
}

std::optional<Spot> ceilingCell(const Board& board, Vec2 shot) {
    const int row = board.ceilingRow();
    const Spot spot =
        Board::spotAt(row, std::clamp(board.columnNear(row, shot.x), 0, board.columnsOf(row) - 1));
    return board[spot].filled ? std::nullopt : std::optional(spot);
}

/// Flies a shot to its cell, bursting what it passes through.
std::optional<Spot> follow(const std::vector<Vec2>& way, Board& board) {
    const float top = ceilingY(board);
    const float belowAllBalls = board.positionOf(Board::spotAt(board.lastRow() + 1, 0)).y;
    std::size_t step = 0;
    while (way[step + 1].y < belowAllBalls) ++step;
    // A way's last point is at or above the ceiling it was traced for, so the next point exists as
    // long as this board's ceiling is no higher.
    for (; way[step].y < top; ++step) {
        for (const auto& [distance, spot] : contactsOf(board, way[step], way[step + 1])) {
            if (board[spot].is(kTypeItemBallBird) || board[spot].is(kTypeItemBallBubble))
                board.destroy({spot});
            // The contacts were listed before any burst, so a ball that hung from a burst one may
            // be gone by its turn.
            if (!board[spot].filled) continue;
            if (const auto cell = cellOffered(board, spot, way[step + 1])) return cell;
        }
    }
    return ceilingCell(board, way[step]);
}

}  // namespace

Board Landing::after(int colour) const {
    Board result = board;
    if (spot) result.land(*spot, colour);
    return result;
}

Flights::Flights(const PlayScene& scene, const Board& board) {
    auto* tracer = make<BallShooter>(scene.getShot()->getWalls());
    const float top = ceilingY(board);
    for (int degrees = -kWidestAngle; degrees <= kWidestAngle; ++degrees) {
        const auto angle = static_cast<float>(degrees);
        // Angles count from straight up: 0 gives (0, 1), and positive ones lean right.
        const Vec2 direction{std::sin(angle * kRadiansPerDegree), std::cos(angle * kRadiansPerDegree)};
        std::vector points{scene.getGun()->position() + direction * ControlPlayer::kMuzzle.y};
        tracer->enableMoveBall(points.front(), angle);
        while (points.back().y < top) {
            tracer->handleUpdate();
            points.push_back(tracer->position());
        }
        ways_.push_back({degrees, std::move(points)});
    }
}

std::vector<Landing> Flights::landingsOn(const Board& board) const {
    std::vector<Landing> landings;
    int runStart = 0;
    for (const auto& [degrees, points] : ways_) {
        Board passed = board;
        const auto spot = follow(points, passed);
        if (landings.empty() || landings.back().spot != spot || landings.back().board != passed) {
            landings.push_back({std::move(passed), spot, degrees});
            runStart = degrees;
        }
        // Moves on as the run grows: angles 10, 11 and 12 that end alike give 10, 10 and then 11.
        landings.back().degrees = (runStart + degrees) / 2;
    }
    return landings;
}

}  // namespace zelvor
