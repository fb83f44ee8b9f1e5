#pragma once

// Qt's own texts (the standard buttons, the file dialogs) in Japanese like the rest of the program,
// whatever the locale the user runs it under.
class QtTranslation {
public:
    // Installs Qt's Japanese translation into the running application; false when this system lacks it.
    static bool LoadJapanese();
};
