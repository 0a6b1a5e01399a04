// Shadows the real Qt header for the display-free layers (settings, engine, calculator).
#error "This layer runs without a display: it must not include Qt Gui or Qt Widgets headers."
