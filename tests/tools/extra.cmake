add_dependencies(${program} zelvor-drive zelvor-bench zelvor-bot)
