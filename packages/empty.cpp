// Keeps every library of the game buildable while it has no other source.
