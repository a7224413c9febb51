package org.vantrelle.host;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Comparator;
import java.util.stream.Stream;

/** A folder of a test's own under $TMPDIR (or /tmp), removed with all in it when the JVM exits. */
final class TempFolder {
    private final Path dir;

    TempFolder(String prefix) throws IOException {
        String base = System.getenv("TMPDIR");
        dir = Files.createTempDirectory(Paths.get(base == null || base.isEmpty() ? "/tmp" : base), prefix);
        Runtime.getRuntime().addShutdownHook(new Thread(this::remove));
    }

    File file(String name) {
        return dir.resolve(name).toFile();
    }

    private void remove() {
        try (Stream<Path> all = Files.walk(dir)) {
            all.sorted(Comparator.reverseOrder()).forEach(p -> p.toFile().delete());
        } catch (IOException e) {
            System.err.println("could not remove " + dir + ": " + e);
        }
    }
}
