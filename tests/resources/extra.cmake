# To ask SDL_image whether its decoders have been readied.
target_link_libraries(${program} PRIVATE PkgConfig::SDL)
