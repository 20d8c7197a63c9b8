// lang module
