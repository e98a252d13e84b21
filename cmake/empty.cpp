// A layer with no code of its own yet still builds.
