package com.morvane.fenra.pelmorad;

import com.morvane.fenra.Device;
import com.morvane.fenra.Engine;
import com.morvane.fenra.Renderer;
import com.morvane.fenra.Requests;
import com.morvane.fenra.UiThread;
import com.morvane.fenra.varnok.NetworkChangeReceiver;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.ExecutionException;

/** The app's activity: it loads the library and follows the life cycle. The launcher calls it on the GL thread. */
public final class GameActivity {
    private static boolean headless;

    private GameActivity() {}

    /** The paths are full ones, in UTF-8. */
    public static void onCreate(byte[] library, byte[] gameFolder, byte[] dataFolder, boolean withoutWindow)
            throws IOException {
        headless = withoutWindow;
        Path folder = pathOf(gameFolder);
        Path data = pathOf(dataFolder);
        GamePackage game = new GamePackage(folder, data);
        Path versionFile = game.versionFile();

        System.load(pathOf(library).toString());
        Device.describe(folder + "/");
        Engine.nativeInit(versionFile.toString(), data + "/", GameActivity.class.getName().replace('.', '/'));
        if (!Files.exists(versionFile)) {
            game.prepareExtraction();
            Engine.nativeSetAssetSize(game.size());
            for (String name : game.names()) {
                Engine.nativeAddAssetFile(name);
            }
        }
        Engine.nativeOnStart();
    }

    public static void onBackground() throws InterruptedException, ExecutionException {
        Renderer.nativeOnPause();
        UiThread.run(Engine::nativeOnStop);
    }

    public static void onForeground() throws InterruptedException, ExecutionException {
        UiThread.run(Engine::nativeOnStart);
        Renderer.nativeOnResume();
    }

    public static void onNetworkChange(int network) throws InterruptedException, ExecutionException {
        UiThread.run(() -> NetworkChangeReceiver.onReceive(network));
    }

    public static void onDestroy() {
        Renderer.nativeOnDestroy();
        UiThread.end();
    }

    public static int get_network() {
        return NetworkChangeReceiver.current();
    }

    public static void openBrowser(String url) {
        Requests.log("GameActivity", "openBrowser", url);
        // Without a scheme the text would be taken for an option or a file.
        if (headless || !url.matches("(?s)[A-Za-z][A-Za-z0-9+.-]*:.*")) {
            return;
        }
        try {
            new ProcessBuilder("xdg-open", url).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
        } catch (IOException e) {
            System.err.println("W/GameActivity: no browser could be started");
        }
    }

    private static Path pathOf(byte[] utf8) {
        return Path.of(new String(utf8, StandardCharsets.UTF_8));
    }
}
