// info module
