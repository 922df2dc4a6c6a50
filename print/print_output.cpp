/*
 * Renders a print into a temporary file and commits it to its own name only after the bands and
 * the writer's Finish have both succeeded.
 */
#include "print/print_output.h"

#include "print/output_file.h"

namespace print {

WriteOutcome WritePrintFile(const PrintOutput& output, const RenderBand& render,
                            const Progress& progress, std::string* why) {
  std::optional<platform::ReplacingFile> file = BeginOutputFile(output.path, why);
  if (!file) return WriteOutcome::kCannotCreate;
  std::unique_ptr<PrintRowWriter> writer =
      OpenPrintRowWriter(output.format, file->TemporaryPath(), output.header);
  if (!writer) {
    *why = "output " + output.path + ": cannot be opened for writing";
    return WriteOutcome::kCannotCreate;
  }
  // Finish runs only when the bands were written; either failure ends in the same kFailed.
  const bool written = WriteBands(output.header.width, output.header.height, output.threads, render,
                                  *writer, progress) &&
                       writer->Finish();
  // The writer is destroyed on success and failure alike, before the temporary file is committed
  // or given up.
  writer.reset();
  if (!written) {
    *why = "output " + output.path + ": writing failed (disk full?)";
    return WriteOutcome::kFailed;
  }
  return CommitOutputFile(*file, output.path, why) ? WriteOutcome::kWritten : WriteOutcome::kFailed;
}

}  // namespace print
