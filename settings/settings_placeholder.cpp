// The company settings screens register here as they are built.
