#pragma once

#include <QPixmap>

// The program's own small pictures, drawn when first asked for, so no image files ship with it.
namespace Pictures {

// The guide marker beside a step button: off is a faint outline, on a solid arrow.
[[nodiscard]] QPixmap MarkerOff();
[[nodiscard]] QPixmap MarkerOn();

// The application icon at a square size (32 for the large icon, 16 for the small one).
[[nodiscard]] QPixmap AppIcon(int size);

// The splash pictures: the maker's logo, the ring and the application picture.
[[nodiscard]] QPixmap MakerLogo();
[[nodiscard]] QPixmap Ring();
[[nodiscard]] QPixmap AppPicture();

// The logo of a site panel: 0 official store, 1 Rakuten Bank, 2 Japan Net Bank, 3 Rakuten toto.
[[nodiscard]] QPixmap SiteLogo(int panel);

}
