// Keeps a layer's library non-empty before its first source lands.
