// An archive cut into volumes, for libzip: a zip_source that reads the
// volumes of an archive as one stream and writes a new archive as volumes
// of at most a given size. libzip itself writes single files.
//
// Volume 1 is the archive's own file; volume k > 1 is that name followed by
// ".%03d" of k ("Backup.qlz", "Backup.qlz.002", "Backup.qlz.003"...). The
// volumes joined in order (cat) are the archive as one ZIP file.
//
// Writing goes to temporary files beside the volumes; only the commit at
// the end of zip_close puts them in place (and removes volumes of an older
// archive of that name beyond the new count), so a failed or cancelled
// write leaves what was there.
#pragma once

#include <zip.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quillop::exchange {

// The file of volume `number` (from 1) of `archive`.
std::string VolumeName(const std::string& archive, int number);
// The volumes that exist, in order, stopping at the first one missing.
std::vector<std::string> ExistingVolumes(const std::string& archive);
// Removes every volume of `archive`.
void RemoveVolumes(const std::string& archive);

// A new source over the volumes of `archive`; `volume_size` 0 writes one
// volume. Null (and `error` set) when it cannot be made.
zip_source_t* NewVolumeSource(const std::string& archive, uint64_t volume_size, zip_error_t* error);

}  // namespace quillop::exchange
