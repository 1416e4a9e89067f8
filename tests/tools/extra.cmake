add_dependencies(${program} zelvor-drive)
