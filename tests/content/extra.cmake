target_link_libraries(${program} PRIVATE bot)
add_dependencies(${program} zelvor-bot)
