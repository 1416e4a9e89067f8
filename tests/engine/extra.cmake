# Any font will do for the engine's tests; this one is already needed for the game's art.
find_file(ZELVOR_TEST_FONT LeagueSpartan-Regular.otf
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan REQUIRED)
target_compile_definitions(${program} PRIVATE ZELVOR_TEST_FONT="${ZELVOR_TEST_FONT}")
