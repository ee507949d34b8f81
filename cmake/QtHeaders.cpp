// A target needs a source file before it can precompile a header.
