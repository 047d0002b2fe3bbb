#pragma once

// Installs the installer download that the login opens when the server expects another version.
void GuncellemeyiKaydet();
