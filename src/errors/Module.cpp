// errors module
