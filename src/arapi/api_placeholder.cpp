// Placeholder until the stand-in API lands.
