package com.morvane.fenra.pelmorad;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.FileSystemLoopException;
import java.nio.file.FileVisitOption;
import java.nio.file.FileVisitResult;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.SimpleFileVisitor;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.BasicFileAttributes;
import java.util.Map;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.concurrent.TimeUnit;

/** A game folder as the app's package: its assets, and what must be in the data path before the library starts. */
final class GamePackage {
    private static final String VERSION_PREFIX = ".fenra-version-";
    private static final long FNV_OFFSET = 0xcbf29ce484222325L;
    private static final long FNV_PRIME = 0x100000001b3L;

    private final Path folder;
    private final Path data;
    private final SortedMap<String, BasicFileAttributes> assets = new TreeMap<>();

    GamePackage(Path folder, Path data) throws IOException {
        this.folder = folder;
        this.data = data;
        Files.walkFileTree(folder, Set.of(FileVisitOption.FOLLOW_LINKS), Integer.MAX_VALUE, new SimpleFileVisitor<>() {
            @Override
            public FileVisitResult preVisitDirectory(Path directory, BasicFileAttributes attributes) {
                return directory.equals(data) ? FileVisitResult.SKIP_SUBTREE : FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult visitFile(Path file, BasicFileAttributes attributes) {
                if (attributes.isRegularFile()) {
                    assets.put(folder.relativize(file).toString(), attributes);
                }
                return FileVisitResult.CONTINUE;
            }

            @Override
            public FileVisitResult visitFileFailed(Path file, IOException failure) throws IOException {
                if (failure instanceof FileSystemLoopException) {
                    return FileVisitResult.CONTINUE; // a link back to a folder whose assets are listed already
                }
                throw failure;
            }
        });
    }

    Set<String> names() {
        return assets.keySet();
    }

    int size() {
        long bytes = 0;
        for (BasicFileAttributes attributes : assets.values()) {
            bytes += attributes.size();
        }
        return (int) Math.min(bytes, Integer.MAX_VALUE);
    }

    /** Named after the assets, so that any change to them has the game extracted again. */
    Path versionFile() {
        long hash = FNV_OFFSET;
        for (Map.Entry<String, BasicFileAttributes> asset : assets.entrySet()) {
            long time = asset.getValue().lastModifiedTime().to(TimeUnit.NANOSECONDS);
            for (char unit : (asset.getKey() + "\0" + asset.getValue().size() + "\0" + time + "\0").toCharArray()) {
                hash = (hash ^ unit) * FNV_PRIME;
            }
        }
        return data.resolve(VERSION_PREFIX + Long.toHexString(hash));
    }

    /** The first script runs before the library starts to extract, so its folder is copied here. */
    void prepareExtraction() throws IOException {
        try (DirectoryStream<Path> files = Files.newDirectoryStream(data)) {
            for (Path file : files) {
                if (file.getFileName().toString().startsWith(VERSION_PREFIX)) {
                    Files.delete(file);
                }
            }
        }
        for (String name : names()) {
            if (name.startsWith("platform/")) {
                Path copy = data.resolve(name);
                Files.createDirectories(copy.getParent());
                Files.copy(folder.resolve(name), copy, StandardCopyOption.REPLACE_EXISTING);
                copy.toFile().setWritable(true); // extraction writes it again, also when the game is read-only
            }
        }
    }
}
