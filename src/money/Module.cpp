// money module
