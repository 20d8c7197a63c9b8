// Stands in for the artwork resource until the first picture exists.
