#pragma once

namespace zelvor {

/// Fails the running test for each thing that is wrong with the game, as it stands between two steps.
void expectInvariants();

}  // namespace zelvor
